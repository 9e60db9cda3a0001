! The gfortran side of bench/fortran_io: FORTRAN_IO_RECORDS records of (6E13.6) written to the file
! FORTRAN_IO_FILE, then read back;
! prints the seconds of the write and of the read and a check sum of the values read.
program fortran_io
  implicit none
  integer :: n, i, j, c0, c1, c2, rate
  real :: a(6)
  double precision :: total
  character(len=32) :: count
  character(len=1024) :: path
  call get_environment_variable('FORTRAN_IO_RECORDS', count)
  read (count, *) n
  call get_environment_variable('FORTRAN_IO_FILE', path)
  open (10, file=path, status='replace')
  call system_clock(c0, rate)
  do i = 1, n
    do j = 1, 6
      a(j) = value(i, j)
    end do
    write (10, '(6E13.6)') a
  end do
  close (10)
  call system_clock(c1)
  total = 0
  open (10, file=path, status='old')
  do i = 1, n
    read (10, '(6E13.6)') a
    total = total + sum(dble(a))
  end do
  close (10, status='delete')
  call system_clock(c2)
  write (*, '(2F12.6, ES24.15)') dble(c1 - c0) / rate, dble(c2 - c1) / rate, total
contains
  ! The value of place j of record i: mixed signs and magnitudes, as engine results have.
  real function value(i, j)
    integer, intent(in) :: i, j
    value = real(mod(i * 7919 + j * 104729, 2000003) - 1000001) * 10.0**(mod(i + j, 9) - 4) / 1.0e6
  end function value
end program fortran_io
